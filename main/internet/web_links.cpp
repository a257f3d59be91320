/*
 * Supplies the maker's home page and support address, fixed when the build is configured, and
 * opens an address through the desktop shell while the busy cursor shows.
 */
#include "web_links.h"

#include "common/desktop.h"
#include "common/launcher.h"

namespace zr {

QString maker_home_page() {
    return QStringLiteral(ZR_MAKER_HOME_PAGE);
}

QString support_mail_address() {
    return QStringLiteral(ZR_SUPPORT_MAIL_ADDRESS);
}

void open_web_link(Launcher& launcher, Desktop& desktop, const QString& address) {
    desktop.set_busy(true);
    (void)launcher.start(QStringLiteral("explorer \"") + address + u'"', WindowStyle::normal_focus);
    desktop.set_busy(false);
}

} // namespace zr
