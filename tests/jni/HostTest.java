package com.brightloom.tazzle;

import static com.brightloom.tazzle.analytics.AnalyticsFlurryController.events;

import com.brightloom.tazzle.billing.BillingController;
import com.brightloom.tazzle.cloud.CloudParseController;
import com.brightloom.tazzle.cloud.CloudParseHelper;
import java.io.File;
import java.nio.file.Files;
import java.util.Collections;
import java.util.Objects;
import java.util.function.Consumer;

/** Usage: HostTest launch|services LIBRARY ASSETS */
public final class HostTest {
    private static final String PACK = "com.pebblenest.tazzle.glimmerwick.gold";
    private static String assets;
    private static File folder;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        assets = arguments[2];
        folder = Files.createTempDirectory("quillbrook").toFile();
        try {
            if (arguments[0].equals("launch")) {
                launch();
            } else {
                start();
                purchases();
                cloud();
                eventsAndMissingMethods();
                NativeGame.stop();
            }
        } finally {
            for (File file : folder.listFiles())
                file.delete();
            folder.delete();
        }
    }

    /** Needs nothing but the library as it ships. */
    private static void launch() {
        BillingController.callbackPurchaseSuccessSkus(PACK + 10); // too early: ignored
        AppActivity.undelivered = PACK + 60;
        start();
        expect(PACK + String.join("," + PACK, "10", "60", "150", "1000", "2200"), AppActivity.inventoryQuery);
        expect(true, events.contains("EnterFirstPage {\"PassedMaxID\":\"0\"}"));
        expect(1L, events.stream().filter(event -> event.startsWith("PurchaseGoldCoins ")).count());

        BillingController.callbackPurchaseFailSkus(null, 0, null);
        BillingController.callbackQueryInventoryFail(null);
        BillingController.callbackSetupFail();
        CloudParseHelper.callBackUserDataGetSuccess(null, 1, null);
        CloudParseHelper.callBackUserDataGetFail(null);
        CloudParseHelper.callBackUserDataSaveSuccess();
        CloudParseHelper.callBackUserDataSaveFail();
        NativeGame.pause();
        NativeGame.resume();
        expect(true, NativeGame.tick(0.01f));
        NativeGame.stop();
        expect(false, NativeGame.tick(0.01f));
    }

    private static void purchases() {
        buy(id -> NativeGame.later(() -> BillingController.callbackPurchaseSuccessSkus(id)));
        expect(60, Probe.gold());
        buy(id -> NativeGame.later(() -> BillingController.callbackPurchaseFailSkus(id, 7, "refusé")));
        buy(id -> { throw new IllegalStateException("no store"); });
        restart();
        expect(60, Probe.gold());
    }

    private static void cloud() {
        String id = "zoë-森-😀";
        Probe.upload(id, 12, 3400);
        NativeGame.runFrames(1);
        expect(new CloudParseController.Save(12, "{\"L1\":\"3400\",\"totalLevel\":\"1\"}"),
               CloudParseController.saves.get(id));

        restart();
        expect(1, Probe.maxLevel(id));
        Probe.download(id);
        Probe.download("nobody");
        NativeGame.runFrames(1);
        expect(12, Probe.maxLevel(id));
        expect(3400, Probe.firstScore(id));
    }

    private static void eventsAndMissingMethods() {
        // So many in one native call that the JVM would warn of leaked references.
        events.clear();
        Probe.logEvents("half\uD83Dpair", 200);
        expect(Collections.nCopies(200, "half\uFFFDpair {\"text\":\"é😀\"}"), events);

        Probe.hideAdAndRate();
        expect(1, AppActivity.rateCount);
    }

    private static void buy(Consumer<String> store) {
        AppActivity.store = store;
        Probe.buySixtyCoins();
        expect(true, Probe.isBuying());
        NativeGame.runFrames(2);
        expect(false, Probe.isBuying());
    }

    private static void start() {
        expect(true, NativeGame.start(assets, new File(folder, "settings.db").getPath()));
        NativeGame.runFrames(60);
    }

    private static void restart() {
        NativeGame.stop();
        start();
    }

    private static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
