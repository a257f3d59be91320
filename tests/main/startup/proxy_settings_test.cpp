/*
 * Checks how stored proxy values reach an InternetTransfer at start-up and how the proxy dialog's
 * four texts go to and from a settings store. load_internet_settings reads section "proxy" and
 * hands the access type, proxy, remote host and remote port to the transfer. A value the transfer
 * refuses leaves the value it already held. read_proxy_settings and write_proxy_settings move a
 * ProxySettings of four unchecked texts.
 */
#include "main/internet/internet_transfer.h"
#include "main/startup/proxy_settings.h"

#include "tests/support/memory_settings_store.h"

#include <gtest/gtest.h>

namespace zr {

TEST(ProxySettings, StartUpHandsOverTheDefaultsWhenNothingIsStored) {
    const test::MemorySettingsStore store;
    InternetTransfer transfer;
    // The transfer starts from non-default values, so the expectations below show that the
    // defaults overwrite them.
    ASSERT_TRUE(transfer.set_access_type(3));
    transfer.set_proxy("old:1");
    ASSERT_TRUE(transfer.set_remote_port(21));
    // With nothing stored, the expected result is a preconfigured access type, an empty proxy and
    // host, and port 80.
    load_internet_settings(store, transfer);
    EXPECT_EQ(transfer.access_type(), AccessType::preconfigured);
    EXPECT_EQ(transfer.proxy(), "");
    EXPECT_EQ(transfer.remote_host(), "");
    EXPECT_EQ(transfer.remote_port(), 80);
}

// The transfer is set to access type 3 and port 443 before each load. A refused setting ("9", "")
// keeps named_proxy, and a refused port ("junk", "") keeps 443. " 21" is accepted as 21.
TEST(ProxySettings, StartUpHandsOverTheStoredValuesAndSkipsTheOnesRefused) {
    const struct {
        QString setting;
        QString port;
        AccessType type;
        // The port the transfer should hold after the load, which is either the parsed stored text
        // or the 443 set beforehand.
        int port_after;
    } cases[] = {
        {"3", "8080", AccessType::named_proxy, 8080},
        {"2", " 21", AccessType::direct, 21},
        {"9", "junk", AccessType::named_proxy, 443},
        {"", "", AccessType::named_proxy, 443},
    };
    for (const auto& c : cases) {
        test::MemorySettingsStore store;
        store.put("proxy", "setting", c.setting);
        store.put("proxy", "proxy", "cache.lan:3128");
        store.put("proxy", "remotehost", "gate.lan");
        store.put("proxy", "remoteport", c.port);
        InternetTransfer transfer;
        ASSERT_TRUE(transfer.set_access_type(3));
        ASSERT_TRUE(transfer.set_remote_port(443));
        load_internet_settings(store, transfer);
        // The stored setting text is streamed into the message so a failure names its row.
        EXPECT_EQ(transfer.access_type(), c.type) << c.setting.toStdString();
        EXPECT_EQ(transfer.remote_port(), c.port_after) << c.port.toStdString();
        // Proxy and host are handed over in every row, even when the setting and the port are
        // refused.
        EXPECT_EQ(transfer.proxy(), "cache.lan:3128");
        EXPECT_EQ(transfer.remote_host(), "gate.lan");
    }
}

TEST(ProxySettings, TheDialogReadsEmptyTextsAndWritesAllFourValues) {
    test::MemorySettingsStore store;
    // An empty store reads as setting "1" with three empty texts.
    EXPECT_EQ(read_proxy_settings(store), (ProxySettings{"1", "", "", ""}));
    const ProxySettings stored{"3", "cache.lan:3128", "gate.lan", "junk"};
    EXPECT_TRUE(write_proxy_settings(store, stored));
    // All four keys are written, in this order, even when the port text is not a number.
    EXPECT_EQ(store.keys("proxy"), (QStringList{"setting", "proxy", "remotehost", "remoteport"}));
    EXPECT_EQ(read_proxy_settings(store), stored);
    // The lookup finds the value under upper-case section and mixed-case key names, so section and
    // key are matched without regard to case.
    EXPECT_EQ(store.get("PROXY", "RemotePort"), "junk");
}

} // namespace zr
