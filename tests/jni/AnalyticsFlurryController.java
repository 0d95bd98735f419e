package com.brightloom.tazzle.analytics;

import java.util.ArrayList;
import java.util.List;

public final class AnalyticsFlurryController {
    public static final List<String> events = new ArrayList<>();

    public static void logEventWithParams(String event, String json) {
        events.add(event + " " + json);
    }
}
