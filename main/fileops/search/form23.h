#pragma once

#include "main/fileops/search/file_search.h"
#include "main/fileops/search/search_result_model.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace zr {

struct ProgramState;
struct Services;

// What the search window needs of the program and the main window.
struct SearchContext {
    ProgramState& state;
    Services& services;
    // The main window's open_target, which opens navigate_target.
    std::function<void()> open_target;
};

// "Suchen": searches a whole drive for files by a name pattern and lists them with size,
// type and date; a double-click opens a result through the main window. Shown without
// blocking the main window; it unloads itself when closed.
class Form23 final : public QDialog, public SearchWindow {
    Q_OBJECT
public:
    explicit Form23(SearchContext context, QWidget* parent = nullptr);
    ~Form23() override;

    QTabWidget* TabStrip1;
    QLabel* lblCriteria;
    QLineEdit* txtSearchSpec;
    QLabel* Label1;
    QComboBox* drvList;
    QPushButton* cmdSearch;
    QPushButton* cmdExit;
    QPushButton* Command1;
    QTreeView* ListView1;

    const SearchResultModel& results() const { return m_results; }
    const FileSearch& search() const { return m_search; }

    void cmdsearch_click();
    void cmdexit_click();
    // "&Hilfe": help topic 14.
    void command1_click();
    void drvlist_change(int index);
    void listview1_double_click(const QModelIndex& index);

    // SearchWindow
    void add_rows(QList<SearchRow> rows) override;
    void remove_rows() override;
    void show_search_state() override;

signals:
    // The window has hidden itself for good; its owner drops it.
    void unloaded();

protected:
    // Escape works as the cancel button cmdExit.
    void reject() override;
    // Closing during a search ends the search; the window goes once it has returned.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    void show_drive();
    void unload();

    SearchContext m_context;
    SearchResultModel m_results;
    FileSearch m_search;
};

// The one owner of the search window: makes it on first use and drops it once it has
// unloaded itself, so that the next use starts afresh.
class SearchWindowOwner {
public:
    // parent: the main window, which the search window stays beside.
    SearchWindowOwner(SearchContext context, QWidget* parent = nullptr);
    ~SearchWindowOwner();

    // suchen_nachdateien: shows the window, making it first when there is none.
    void show();
    Form23* window() const { return m_window.get(); }

private:
    SearchContext m_context;
    QWidget* m_parent;
    std::unique_ptr<Form23> m_window;
};

} // namespace zr
