// The file type the package declares for project files, read by the desktop's MIME database
// (through Qt's reader of shared-mime-info) from a database made of that declaration alone.
#include <gtest/gtest.h>

#include <QMimeDatabase>

#include <cstdlib>
#include <filesystem>

#include "project/binio.h"
#include "project/model.h"
#include "project/project_file.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr char kType[] = "application/x-vaultmason-project";

TEST(ProjectMimeType, KnownByNameAndByContent) {
    test::TempDir data, files;
    const fs::path packages = data.path() / "mime/packages";
    fs::create_directories(packages);
    fs::copy_file(VM_SOURCE_DIR "/data/org.vaultmason.Vaultmason.xml", packages / "org.vaultmason.Vaultmason.xml");
    // The compiled database when the tool is at hand (as a package's install makes it), else the
    // declaration read as it is.
    const std::string update = "update-mime-database '" + (data.path() / "mime").string() + "' 2>/dev/null";
    const bool compiled = std::system(("command -v update-mime-database >/dev/null && " + update).c_str()) == 0;
    if (!compiled) std::printf("update-mime-database not found: reading the declaration itself\n");
    setenv("XDG_DATA_DIRS", data.path().c_str(), 1);
    setenv("XDG_DATA_HOME", data.file("home").c_str(), 1);

    auto project = NewProject();
    const std::vector<uint8_t> project_bytes = EncodeProject(*project);
    const std::vector<uint8_t> other = {'P', 'K', 3, 4, 0, 0, 0, 0};
    struct Case {
        const char* name;
        const std::vector<uint8_t>& bytes;
        bool ours;
    };
    const Case cases[] = {
        {"room.vlt", project_bytes, true},
        {"ROOM.VLT", project_bytes, true},
        {"room.bak", project_bytes, true},   // renamed: the content still tells
        {"room", project_bytes, true},
        {"notes.txt", other, false},
        {"data.bin", other, false},
    };
    QMimeDatabase db;
    for (const Case& c : cases) {
        const std::string path = files.file(c.name);
        WriteFileReplacing(path, c.bytes);
        const QString found = db.mimeTypeForFile(QString::fromStdString(path)).name();
        EXPECT_EQ(found == QLatin1String(kType), c.ours) << c.name << ": " << found.toStdString();
    }
    // By content alone, and by name alone.
    const QByteArray head(reinterpret_cast<const char*>(project_bytes.data()), 64);
    EXPECT_EQ(db.mimeTypeForData(head).name().toStdString(), kType);
    EXPECT_NE(db.mimeTypeForData(head.mid(1)).name().toStdString(), kType);
    EXPECT_EQ(db.mimeTypeForFile(QStringLiteral("new.vlt"), QMimeDatabase::MatchExtension).name().toStdString(), kType);
    const QMimeType type = db.mimeTypeForName(QLatin1String(kType));
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type.comment().toStdString().empty(), false);
    EXPECT_TRUE(type.globPatterns().contains(QStringLiteral("*.vlt")));
}

}  // namespace
}  // namespace vm
