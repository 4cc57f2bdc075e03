/*
 * Puts the filter over a file system model of a temporary folder and compares the names it lets
 * through, once for the type KayakMac and once for AnyFile.
 */
#include "persistence/widgets/DesignFileFilter.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The open dialog's filter shows folders and the files of the type's kind,
// whatever their names.
TEST(DesignFileFilterTest, ShowsFoldersAndDesignFilesOnly)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("HalvorenDesigns"));
    // Names and contents are crossed on purpose: Petrel.txt has an extension but carries the
    // marker line, while notes has neither.
    const struct {
        const char* name;
        QByteArray content;
    } files[] = {{"Tern", "<!--HalvorenLT-->\n"}, {"Petrel.txt", "<!--HalvorenLT-->\n"}, {"notes", "milk\n"}};
    for (const auto& f : files) {
        QFile file(QDir(folder.path()).filePath(QLatin1String(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.content);
    }

    QFileSystemModel model;
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = model.setRootPath(folder.path());
    // QFileSystemModel reads folders in the background, so rows counted before this signal could
    // be missing.
    ASSERT_TRUE(loaded.wait(5000));

    for (const char* type : {"KayakMac", "AnyFile"}) {
        DesignFileFilter filter{QLatin1String(type)};
        filter.setSourceModel(&model);
        QStringList shown;
        // Rows are counted below the temporary folder's own index in the filter, not below the top
        // of the model.
        const QModelIndex parent = filter.mapFromSource(root);
        for (int row = 0; row < filter.rowCount(parent); ++row)
            shown << filter.index(row, 0, parent).data().toString();
        shown.sort();
        if (QLatin1String(type) == QLatin1String("KayakMac")) {
            EXPECT_EQ(shown, QStringList({"HalvorenDesigns", "Petrel.txt", "Tern"}));
        } else {
            // The sort goes by character code, which puts the lower-case notes last.
            EXPECT_EQ(shown, QStringList({"HalvorenDesigns", "Petrel.txt", "Tern", "notes"}));
        }
    }
}

}  // namespace
