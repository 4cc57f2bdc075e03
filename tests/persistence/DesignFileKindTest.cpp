/*
 * Checks how markers in a file's first lines decide its kind, and how a file's bytes become text
 * and single lines. The classifier is given its two lines as strings and needs no disk. The
 * reading test writes bytes into a temporary folder, hands the path to readText and cuts the
 * result up with line.
 */
#include "persistence/DesignFileKind.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = DesignFileKind::Kind;
using Lines = DesignFileKind::MarkerLines;

TEST(DesignFileKind, MarkersAreFoundWhereTheyCount)
{
    const struct {
        const char* line1;
        const char* line2;
        Kind firstTwo;
        Kind firstOnly;
    } cases[] = {
        {"<?xml version=\"1.0\"?>", "<!--HalvorenLT", Kind::DesignFile, Kind::NotKayakFile},
        {"<?xml version=\"1.0\"?><!--HalvorenLT", "", Kind::DesignFile, Kind::DesignFile},
        {"<!--\"halvorenlt\" 1", "", Kind::DesignFile, Kind::DesignFile},
        {"ZelvanaPro", "<!--HalvorenLT", Kind::DesignFile, Kind::ProFile},
        {"\"ZelvanaPro\"", "", Kind::ProFile, Kind::ProFile},
        {"zelvanapro", "", Kind::ProFile, Kind::ProFile},
        {"ZelvanaPro ", "", Kind::NotKayakFile, Kind::NotKayakFile},
        {"", "ZelvanaPro", Kind::NotKayakFile, Kind::NotKayakFile},
        {"\"Zelvana\"", "", Kind::ClassicFile, Kind::ClassicFile},
        {"Zelvana Classic", "", Kind::NotKayakFile, Kind::NotKayakFile},
        {"", "", Kind::NotKayakFile, Kind::NotKayakFile},
    };
    for (const auto& c : cases) {
        const QString one = QString::fromUtf8(c.line1);
        const QString two = QString::fromUtf8(c.line2);
        EXPECT_EQ(DesignFileKind::classify(one, two, Lines::FirstTwo), c.firstTwo) << c.line1 << " / " << c.line2;
        EXPECT_EQ(DesignFileKind::classify(one, two, Lines::FirstOnly), c.firstOnly) << c.line1 << " / " << c.line2;
    }
}

TEST(DesignFileKind, EveryLineEndEndsALineAndBinaryIsNotText)
{
    QTemporaryDir folder;
    // The file closes as the lambda returns, so its bytes are written out before readText opens
    // the path.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    for (const QByteArray& bytes : {QByteArray("one\rtwo\rthree"), QByteArray("one\r\ntwo\r\n"), QByteArray("one\ntwo")}) {
        const auto text = DesignFileKind::readText(write("lines", bytes), 1024);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(DesignFileKind::line(*text, 0), "one");
        EXPECT_EQ(DesignFileKind::line(*text, 1), "two");
    }
    EXPECT_EQ(DesignFileKind::line(QStringLiteral("only"), 1), QString());
    // An empty line counts as a line, the first one too.
    EXPECT_EQ(DesignFileKind::line(QStringLiteral("\nsecond"), 0), QString());
    EXPECT_EQ(DesignFileKind::line(QStringLiteral("\nsecond"), 1), "second");
    EXPECT_EQ(DesignFileKind::line(QStringLiteral("first\n\nthird"), 2), "third");
    // The length is given because the constructor would otherwise stop at the zero byte and leave
    // plain "ab".
    EXPECT_FALSE(DesignFileKind::readText(write("binary", QByteArray("ab\0cd", 5)), 1024).has_value());
    EXPECT_FALSE(DesignFileKind::readText(folder.filePath(QStringLiteral("missing")), 1024).has_value());
}

}  // namespace
