"""What the sound baker is made of. Samples are float arrays of shape (frames, 2) at RATE; see docs/sound.md."""

RATE = 44100
