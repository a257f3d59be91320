#pragma once

#include <QString>

namespace zr {

class InternetTransfer;
class SettingsStore;

// The Internet access values of the settings section "proxy", as stored.
struct ProxySettings {
    QString setting = QStringLiteral("1"); // the access option, "1" to "3"
    QString proxy;
    QString remote_host;
    QString remote_port;

    bool operator==(const ProxySettings&) const = default;
};

// The stored values; an absent setting reads as "1", an absent port as port_fallback and the
// other texts as empty.
ProxySettings read_proxy_settings(const SettingsStore& store, const QString& port_fallback = {});
// Stores all four values; false when one of them could not be written.
bool write_proxy_settings(SettingsStore& store, const ProxySettings& settings);
// Hands the values to the transfer component; a value it refuses leaves its previous one.
void apply_proxy_settings(const ProxySettings& settings, InternetTransfer& transfer);
// The start-up's hand-over: the stored values, an absent port read as 80.
void load_internet_settings(const SettingsStore& store, InternetTransfer& transfer);

} // namespace zr
