#pragma once

#include <QString>

namespace zr {

class Desktop;
class Launcher;

// hilfe_quorvane: the web address of the maker's home page, as the build was configured.
QString maker_home_page();
// hilfe_support: the "mailto:" address of the maker's support mailbox.
QString support_mail_address();

// Hands the address, in double quotation marks, to the desktop shell ("explorer") in a
// normal window and returns at once; a shell that cannot open it shows nothing.
void open_web_link(Launcher& launcher, Desktop& desktop, const QString& address);

} // namespace zr
