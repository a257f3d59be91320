/*
 * This file maps the four ProxySettings fields to keys in the settings section "proxy" and hands
 * them to InternetTransfer.
 */
#include "proxy_settings.h"

#include "main/internet/internet_transfer.h"

#include "common/settings_store.h"

namespace zr {

namespace {

const QString section = QStringLiteral("proxy");
const QString setting_key = QStringLiteral("setting");
const QString proxy_key = QStringLiteral("proxy");
const QString host_key = QStringLiteral("remotehost");
const QString port_key = QStringLiteral("remoteport");

} // namespace

ProxySettings read_proxy_settings(const SettingsStore& store, const QString& port_fallback) {
    // The access option defaults to "1" and the port to the fallback; the proxy and host texts
    // default to empty.
    return {store.get(section, setting_key, QStringLiteral("1")), store.get(section, proxy_key),
            store.get(section, host_key), store.get(section, port_key, port_fallback)};
}

bool write_proxy_settings(SettingsStore& store, const ProxySettings& settings) {
    bool written = store.put(section, setting_key, settings.setting);
    // Each put comes before the && so that it runs even after an earlier failure; all four values
    // are always attempted.
    written = store.put(section, proxy_key, settings.proxy) && written;
    written = store.put(section, host_key, settings.remote_host) && written;
    return store.put(section, port_key, settings.remote_port) && written;
}

void apply_proxy_settings(const ProxySettings& settings, InternetTransfer& transfer) {
    (void)transfer.set_access_type(settings.setting);
    transfer.set_proxy(settings.proxy);
    transfer.set_remote_host(settings.remote_host);
    (void)transfer.set_remote_port(settings.remote_port);
}

void load_internet_settings(const SettingsStore& store, InternetTransfer& transfer) {
    // The transfer component's default port serves as the fallback when no port is stored.
    apply_proxy_settings(
        read_proxy_settings(store, QString::number(InternetTransfer::default_remote_port)),
        transfer);
}

} // namespace zr
