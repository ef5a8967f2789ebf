#pragma once
// The translation context of every sentence the upload mesh gives a builder:
// its refusals and its figures.

#include <QCoreApplication>

namespace veldrake {

class UploadText {
    Q_DECLARE_TR_FUNCTIONS(UploadText)
};

} // namespace veldrake
