package com.brightloom.tazzle.cloud;

import com.brightloom.tazzle.NativeGame;
import java.util.HashMap;
import java.util.Map;

/** A cloud in memory. */
public final class CloudParseController {
    public record Save(int level, String gameJson) {}

    public static final Map<String, Save> saves = new HashMap<>();

    public static void getUserGameData(String profileId) {
        Save save = saves.get(profileId);
        if (save == null)
            NativeGame.later(() -> CloudParseHelper.callBackUserDataGetFail(profileId));
        else
            NativeGame.later(() -> CloudParseHelper.callBackUserDataGetSuccess(profileId, save.level, save.gameJson));
    }

    public static void saveUserGameData(String profileId, int passedMax, String gameJson, String otherJson) {
        saves.put(profileId, new Save(passedMax, gameJson));
        NativeGame.later(CloudParseHelper::callBackUserDataSaveSuccess);
    }
}
