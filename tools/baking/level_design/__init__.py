"""Level drawings: what they hold, how they are read, and the rules a good one keeps."""
