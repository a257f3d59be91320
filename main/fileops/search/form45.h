#pragma once

#include "main/fileops/search/group_selection.h"

#include <QDialog>

#include <functional>

class QFrame;
class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zr {

class Desktop;
class DosFs;
class PaneModel;

// The mask dialog of the group selection; its title says whether "Ok" selects ("Gruppe
// auswählen") or deselects ("Gruppenauswahl rückgängig").
class Form45 final : public QDialog {
    Q_OBJECT
public:
    Form45(const DosFs& fs, GroupSelectionPane& pane, QWidget* parent = nullptr);

    QFrame* TabStrip1;
    QFrame* Picture1;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    // "Ok": hides the dialog, then selects or deselects by the mask.
    void command1_click();

private:
    const DosFs& m_fs;
    GroupSelectionPane& m_pane;
};

// A pane list's items and selection, for the group selection.
class PaneGroupSelection final : public GroupSelectionPane {
public:
    // selection: the list's selection, over a model whose rows are those of the pane model.
    PaneGroupSelection(const PaneModel& model, QItemSelectionModel& selection,
                       std::function<void()> update_selection_status);

    const QList<PaneItem>& items() const override;
    void set_selected(const QList<int>& rows, bool selected) override;
    void update_selection_status() override;

private:
    const PaneModel& m_model;
    QItemSelectionModel& m_selection;
    std::function<void()> m_update_selection_status;
};

// ansicht_gruppeauswählen and ansicht_gruppenauswahlrückgängig: shows Form45 with the
// mode's title modally and unloads it afterwards.
void show_group_selection(GroupSelectionMode mode, const DosFs& fs, Desktop& desktop,
                          GroupSelectionPane& pane, QWidget* parent = nullptr);

} // namespace zr
