package com.brightloom.tazzle;

/** Reaches into the game. Only the probed library has these. */
final class Probe {
    static native void buySixtyCoins();
    static native boolean isBuying();
    static native int gold();
    static native void upload(String profileId, int level, int firstScore);
    static native void download(String profileId);
    static native int maxLevel(String profileId);
    static native int firstScore(String profileId);
    static native void logEvents(String name, int count);
    static native void hideAdAndRate();
}
