package com.brightloom.tazzle.cloud;

public final class CloudParseHelper {
    public static native void callBackUserDataGetSuccess(String profileId, int level, String gameJson);
    public static native void callBackUserDataGetFail(String profileId);
    public static native void callBackUserDataSaveSuccess();
    public static native void callBackUserDataSaveFail();
}
