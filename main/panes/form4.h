#pragma once

#include "main/fileops/archive/zip_control.h"
#include "main/internet/internet_transfer.h"
#include "main/panes/listing_target.h"
#include "main/panes/navigation_host.h"
#include "main/panes/pane_host.h"
#include "main/panes/pane_icon_model.h"
#include "main/panes/pane_lists.h"
#include "main/panes/pane_model.h"
#include "main/panes/pane_place.h"
#include "main/tools/media_control.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace zr {

struct ArchiveContext;
class FileOpening;
struct CopyContext;
class LabelEditing;
class Form8;
class SearchWindowOwner;
class DriveTools;
struct UploadContext;
class MainMenus;
class MenuStrip;
class Navigation;
class PaneController;
class PaneList;
class Toolbar;
struct ProgramState;
struct Services;

// The main window of the file manager: menu strip, toolbar, address row, the two file panes
// with their captions and the splitter between them, and the status bar.
class Form4 final : public QWidget,
                    public ListingTarget,
                    public PaneLists,
                    public PaneHost,
                    public NavigationHost {
    Q_OBJECT
public:
    Form4(ProgramState& state, Services& services, Form8& data, QWidget* parent = nullptr);
    ~Form4() override;

    // The menu strip, the toolbar and the address row.
    MenuStrip* Sym2;
    Toolbar* Sym1;
    QWidget* Sym3;
    QFrame* Picture1;
    QFrame* Picture3;
    QComboBox* Drive1;
    QLabel* Label14;
    QLineEdit* Text1;
    // The panels of pane 1 (left, switchable) and pane 0, and the splitter between them.
    QWidget* Additional;
    QWidget* Image3;
    QWidget* Additional_b;
    std::array<PaneModel, 2> pane_models;
    std::array<PaneIconModel, 2> pane_views;
    std::array<PaneList*, 2> ListView1{};
    std::array<QLabel*, 2> Label12{};
    // The status bar with its line, and the picture beside it.
    QWidget* Statusbar1;
    QLabel* Label4;
    QLabel* Picture2;
    // "Ordner" while pane 1 is shown, "Keine" while it is hidden; never shown itself.
    QLabel* Label2;
    // A panel no command shows; the themes colour it and the profile keeps its width.
    QWidget* Additional2;
    QTextEdit* RichTextBox1;
    QLabel* Picture6;

    // The item under the pointer at the last drag movement over each pane; empty on no item.
    std::array<QString, 2> hovered_item;

    QTimer Timer1; // hover selection
    QTimer Timer2; // open as, once the menu has closed
    QTimer Timer4; // layout, once a burst of resize events is over
    QTimer Timer5; // keep-awake
    // The Internet transfer component the upload uses.
    InternetTransfer Inet1;
    // The ZIP control that packing and unpacking use.
    ZipControl zr4zip;
    // The media control the CD menu drives.
    MediaControl MMControl1;

    MainMenus& menus() { return *m_menus; }
    PaneController& panes() { return *m_panes; }
    Navigation& navigation() { return *m_navigation; }
    FileOpening& file_opening() { return *m_opening; }

    // ListingTarget
    void set_listing_menu_states() override;
    void set_pane_items(int pane, QList<PaneItem> items) override;
    void set_pane_caption(int pane, const QString& text) override;
    void set_window_title(const QString& title) override;
    void set_status_text(const QString& text) override;

    // PaneLists
    PaneModel& pane_model(int pane) override;
    QList<int> selected_rows(int pane) const override;
    std::optional<int> selected_row(int pane) const override;
    void select_all(int pane, bool selected) override;
    void invert_selection(int pane) override;
    void make_selected_item(int pane, int row) override;
    void give_focus(int pane) override;
    void show_view_mode(int pane, int mode) override;

    // PaneHost and NavigationHost
    void open_target() override;
    void list_folder() override;
    void run_command(const QString& item_name) override;
    void pop_up_file_menu() override;
    void set_hover_timer(bool on) override;
    void set_checked(const QString& item_name, bool checked) override;
    void show_drive(const QString& drive) override;
    void set_caption_active(int pane, bool active) override;
    void unpack_archive() override;
    void open_editor(const QString& name, const QString& folder) override;

    // Places the window's parts for its size and the parts shown.
    void layout_main_window();
    // The widths of the panels Additional and Additional2 in twips, kept while hidden.
    int additional_width() const { return m_additional_width; }
    int additional2_width() const { return m_additional2_width; }
    void set_panel_widths(int additional, int additional2);
    // symbolleisten_standard, symbolleisten_statusleiste and nav_ordner.
    void toggle_toolbar();
    void toggle_status_bar();
    void toggle_second_pane();
    // The double-click action of the active pane, for the toolbar.
    void open_like_double_click();
    void pop_up_cd_menu();
    // hilfe_zrhilfe
    void show_help_topics();
    // datei_neu_ordner: a new folder with the next free name, its name edited at once.
    void new_folder();
    // datei_umbenennen: edits the name of the selected entry.
    void start_rename();
    // datei_eigenschaften: attributes and time of the selected entry.
    void show_file_properties();
    // ansicht_gruppeauswählen (select) and ansicht_gruppenauswahlrückgängig: the mask dialog.
    void show_group_selection(bool select);
    // suchen_nachdateien: the search window, beside the main window.
    void show_file_search();
    // The owner of the search window.
    SearchWindowOwner& file_search() { return *m_search; }
    // The diskette copy, format, label, check, defragmenting and CD-ROM autostart commands.
    DriveTools& drive_tools() { return *m_drive_tools; }
    // extras_verzeichnissevergleichen: pane 0's selection shows what pane 1 lacks.
    void compare_folders();
    // datei_vergleichen: the file comparison window.
    void compare_files();
    // datei_drucken: prints the active pane's selected file.
    void print_selected_file();
    // kopierennach_insinternet: the upload dialog for the active pane's selection.
    void upload_selection();
    // hilfe_quorvane and hilfe_support: hands the address to the desktop shell.
    void open_web_link(const QString& address);
    // zip_packen and zip_entpacken (the active pane's selected item).
    void pack_selection();
    void unpack_selection();
    // kopierennach_anderesziel, and the drop menu's items after a drop.
    void copy_selection();
    // datei_löschen: the active pane's selection, after the question.
    void delete_selection();
    void drop_chosen(const QString& item_name);
    // The texts of the pane's selected items that name entries.
    QStringList selected_names(int pane) const;
    // Fills the drive box from the hidden data window's drive list.
    void fill_drive_box();

signals:
    // hilfe_info: the about box.
    void about_requested();

public:
    // Before the program ends: the copy passes that run or wait are waited for or cancelled,
    // as the person answers. False when the person would rather not leave.
    bool settle_copies_before_leaving();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Closing the window leaves the program as "&Beenden" does.
    void closeEvent(QCloseEvent* event) override;

private:
    void build_bars();
    void build_address_row();
    void build_panes();
    void build_status_bar();
    void set_tab_order();
    void connect_pane(int pane);
    void connect_drops(int pane);
    void address_entered();
    void drive_box_changed(int index);
    void open_as_tick();
    void edit_label(int row);
    void label_edited(int pane, int row, const QString& text);
    bool splitter_event(QEvent* event);

    // The active pane's last listing, shown again after the other pane alone was listed.
    void show_active_listing();

    ProgramState& m_state;
    Services& m_services;
    Form8& m_data;
    std::unique_ptr<MainMenus> m_menus;
    std::unique_ptr<PaneController> m_panes;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<FileOpening> m_opening;
    std::unique_ptr<LabelEditing> m_label_editing;
    std::unique_ptr<CopyContext> m_copy;
    std::unique_ptr<ArchiveContext> m_archive;
    std::unique_ptr<SearchWindowOwner> m_search;
    std::unique_ptr<DriveTools> m_drive_tools;
    std::unique_ptr<UploadContext> m_upload;
    // Where the user stood in each pane when its listing began.
    std::array<std::optional<PanePlace>, 2> m_place_before;
    std::array<QPoint, 2> m_scroll_before;
    // What the window last showed outside each pane for it (title, status line, folder names),
    // for when the other pane was listed after it.
    struct ListingShown {
        QString title;
        QString status;
        QStringList folders;
    };
    std::array<ListingShown, 2> m_listing_shown;
    // The width of pane 1's panel in twips, kept while the panel is hidden.
    int m_additional_width = 2775;
    int m_additional2_width = 0;
};

} // namespace zr
