package com.brightloom.tazzle;

import java.util.ArrayDeque;
import java.util.Queue;

/** Runs the game, and gives it the host's answers between frames. */
public final class NativeGame {
    private static final Queue<Runnable> answers = new ArrayDeque<>();

    static native boolean start(String assetsFolder, String settingsFile);
    static native boolean tick(float seconds);
    static native void pause();
    static native void resume();
    static native void stop();

    public static void later(Runnable answer) {
        answers.add(answer);
    }

    static void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            for (int due = answers.size(); due > 0; --due)
                answers.remove().run();
            tick(1f / 60);
        }
    }
}
