/*
 * Hands out the one chooser shared by the whole program, or a built-in one that answers each
 * question with the empty text.
 */
#include "persistence/DesignFileChooser.h"

namespace {

class NoChooser final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString&, const QString&) override { return QString(); }
    QString chooseAnyFile() override { return QString(); }
    void closeFrontWindow() override {}
};

NoChooser none;
DesignFileChooser* installed = nullptr;

}  // namespace

QString DesignFileChooser::chooseSaveFile(const QString&, const QString&, const QString&, const QString&)
{
    return QString();
}

DesignFileChooser& DesignFileChooser::instance()
{
    return installed ? *installed : static_cast<DesignFileChooser&>(none);
}

void DesignFileChooser::install(DesignFileChooser* chooser)
{
    // The pointer is kept as given: replace it before the chooser is destroyed, or instance()
    // refers to a dead object.
    installed = chooser;
}
