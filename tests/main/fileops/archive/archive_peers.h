#pragma once

// Archives made by hand for the cases Info-ZIP will not make, and the Info-ZIP programs as
// peers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <zip.h>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zr::test {

struct PeerRun {
    int exit_code = -1;
    QString output;
};

// Runs an Info-ZIP program (or another peer) in folder and waits for it.
inline PeerRun run_peer(const QString& program, const QStringList& arguments,
                        const QString& folder = {}) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

struct HandEntry {
    QByteArray name; // raw bytes as stored
    QByteArray content;
    zip_flags_t encoding = ZIP_FL_ENC_UTF_8;
    // A Unix link: content is the link's text.
    bool link = false;
};

// Writes an archive of the given entries with libzip, names taken as they are.
inline void make_hand_archive(const QString& host_path, const QList<HandEntry>& entries) {
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(host_path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const HandEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.constData(),
                                                 zip_uint64_t(entry.content.size()), 0);
        const zip_int64_t index =
            zip_file_add(archive, entry.name.constData(), source, entry.encoding);
        ASSERT_GE(index, 0) << entry.name.constData();
        if (entry.link)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(0120777) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Rewrites the uncompressed size that the local header and the central directory give for
// every entry, so that an archive claims what its data is not.
inline void claim_size(const QString& host_path, quint32 size) {
    QFile file(host_path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const auto put = [&bytes](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (8 * i));
    };
    for (qsizetype at = 0; (at = bytes.indexOf("PK\x03\x04", at)) >= 0; at += 4)
        put(at + 22, size);
    for (qsizetype at = 0; (at = bytes.indexOf("PK\x01\x02", at)) >= 0; at += 4)
        put(at + 24, size);
    file.seek(0);
    file.write(bytes);
}

// An archive of one deflated entry that claims to unpack to claimed_size bytes, given in a
// ZIP64 field, while its data is an empty deflate stream.
inline void make_size_claim_archive(const QString& host_path, const QByteArray& name,
                                    quint64 claimed_size) {
    QByteArray bytes;
    const auto put = [&bytes](quint64 value, int width) {
        for (int i = 0; i < width; ++i)
            bytes += char(value >> (8 * i));
    };
    const QByteArray data("\x03\x00", 2);
    const auto zip64_field = [&] {
        put(0x0001, 2);
        put(16, 2);
        put(claimed_size, 8);
        put(quint64(data.size()), 8);
    };
    put(0x04034b50, 4);
    put(45, 2);         // version needed
    put(0, 2);          // flags
    put(8, 2);          // deflate
    put(0, 2);          // time
    put(0x5021, 2);     // date: 1.1.2020
    put(0, 4);          // CRC
    put(0xffffffff, 4); // sizes in the ZIP64 field
    put(0xffffffff, 4);
    put(quint64(name.size()), 2);
    put(20, 2);
    bytes += name;
    zip64_field();
    bytes += data;
    const quint64 directory = quint64(bytes.size());
    put(0x02014b50, 4);
    put(0x031e, 2);
    put(45, 2);
    put(0, 2);
    put(8, 2);
    put(0, 2);
    put(0x5021, 2);
    put(0, 4);
    put(0xffffffff, 4);
    put(0xffffffff, 4);
    put(quint64(name.size()), 2);
    put(20, 2);
    put(0, 2); // comment
    put(0, 2); // disk
    put(0, 2); // internal attributes
    put(0, 4); // external attributes
    put(0, 4); // local header offset
    bytes += name;
    zip64_field();
    const quint64 directory_size = quint64(bytes.size()) - directory;
    put(0x06054b50, 4);
    put(0, 2);
    put(0, 2);
    put(1, 2);
    put(1, 2);
    put(directory_size, 4);
    put(directory, 4);
    put(0, 2);
    QFile file(host_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace zr::test
