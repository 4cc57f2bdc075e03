#pragma once

#include <QString>

// Making texts fit where they go: file names, one-line notes, notes without
// empty lines, texts an XML file can hold.
namespace GeneralMethods {

// Colons, slashes and spaces become "_"; the result is cut to its first n
// characters.
QString rsCorrectFileName(const QString& text, int n);
// Tabs become two spaces and every line end (CR, LF or CR LF) " | ", so a note
// fits on one line whichever system wrote it.
QString rxReturnToPipes(const QString& text);
// Every run of carriage returns becomes one.
QString rxNoDoubleCR(const QString& text);
// Whether an XML document can hold the character: tab, line feed, carriage
// return and the other characters from the space on, except the surrogates,
// U+FFFE and U+FFFF.
bool isXmlCharacter(char32_t c);
// The text with every character an XML document cannot hold left out.
QString rsXmlKeepable(const QString& text);

}  // namespace GeneralMethods
