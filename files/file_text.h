#pragma once
// The translation context of the sentences the file library gives a builder:
// why a picture cannot be read or a file cannot be written. The window shows
// them in the builder's language; the batch command loads no translation, so
// it prints them as they stand here.

#include <QCoreApplication>

namespace veldrake {

class FileText {
    Q_DECLARE_TR_FUNCTIONS(FileText)
};

} // namespace veldrake
