#pragma once

#include "fault_medium.h"
#include "soak_desktop.h"
#include "soak_tree.h"

#include "main/fileops/archive/zip_control.h"
#include "main/startup/program_state.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/temp_drives.h"

#include "common/linux_trash_can.h"
#include "common/services.h"

#include <QList>
#include <QMap>
#include <QTextStream>

#include <memory>
#include <random>

namespace zr {
class Form8;
}

namespace zr::soak {

struct Figures {
    int operations = 0;
    qint64 bytes_moved = 0;
    int faults_injected = 0;           // operations run onto a faulting medium
    QMap<QString, int> faults_by_kind; // the same by medium and fault, "FUSE-EIO"
    int faults_met = 0;                // writes that failed there
    qint64 bytes_lost = 0;
    int error_dialogs = 0;
};

// Random trees on temporary drives, random operations through the program's own core
// commands, and after each one every file checked against a model of what it must leave.
class Soak {
public:
    Soak(quint64 seed, QTextStream& out);
    ~Soak();

    // Runs the operations; false at the first difference, which has been printed.
    bool run(int operations);
    const Figures& figures() const { return m_figures; }
    QString fault_medium_state() const;
    // The temporary folder that holds the drives.
    QString base() const { return m_drives.base(); }

private:
    struct Trashed {
        QString host_path; // where the entry was, links of its folder resolved
        Tree tree;
    };

    // --- the trees ---
    void build_tree(const QString& folder, int depth);
    void make_file(const QString& key, const QByteArray& content, bool read_only);
    QByteArray random_content();
    // --- the operations (soak_operations.cpp) ---
    bool copy();
    bool copy_onto_faulting_medium();
    // prune: the largest entry of a root goes for good.
    bool delete_entries(bool prune = false);
    bool rename();
    bool new_folder();
    bool pack();
    bool unpack();
    // --- the model ---
    void apply_copy(const QString& source, const QStringList& names, const QString& destination,
                    bool move);
    // Copies one node to target below the destination, the folders on the way made; false
    // when the copy must fail.
    bool copy_node(const QString& destination, const QString& target, const Node& node);
    bool make_folders(const QString& below, const QString& path);
    bool check(const QString& operation);
    // Copies the drives to $ZR_SOAK_KEEP when it is set.
    void keep_evidence() const;
    Tree scan_drives() const;
    QList<Trashed> scan_trash() const;
    // --- helpers ---
    int pick(int count);
    bool chance(double p);
    QString dos(const QString& key) const;
    QString host(const QString& key) const;
    QStringList folders() const;
    QStringList children(const QString& folder) const;
    QStringList pick_names(const QString& folder, int most);
    // Lists the folder into pane 0 as the panes do: current directory, Ordner, pane_folder.
    void list(const QString& folder);

    std::mt19937_64 m_random;
    quint64 m_seed;
    QTextStream& m_out;
    test::TempDrives m_drives{QStringLiteral("CD")};
    // The faulting media and the drive letter of each.
    std::vector<std::unique_ptr<FaultMedium>> m_media;
    QString m_media_letters;
    SoakDesktop m_desktop;
    test::FixedBattery m_battery;
    test::RecordingLauncher m_launcher;
    ProgramState m_state;
    std::unique_ptr<Form8> m_data;
    QString m_trash_folder;
    std::unique_ptr<LinuxTrashCan> m_trash;
    std::unique_ptr<ZipControl> m_zip;
    std::unique_ptr<Services> m_services;

    Tree m_model;
    QList<Trashed> m_trashed;
    Figures m_figures;
    int m_operation = 0;
    QString m_last;
};

} // namespace zr::soak
