#include "app/App.h"

#include "core/CheckedFailure.h"

#include <QCoreApplication>

namespace {
App* current = nullptr;
}

App::App()
{
    // The parts of the design reach the preferences through the application
    // object while they are built, and find Vorn still empty.
    App* previous = current;
    current = this;
    try {
        Prefer = std::make_unique<Pref>();
        Vorn = std::make_unique<Kayak>();
        WM = std::make_unique<WindowManager>();
    } catch (...) {
        current = previous;
        throw;
    }
}

App::~App()
{
    if (current == this)
        current = nullptr;
}

App& App::instance()
{
    if (!current)
        throw CheckedFailure("There is no application object");
    return *current;
}

bool App::exists()
{
    return current != nullptr;
}

QString App::ShortVersion() const
{
    return QCoreApplication::applicationVersion();
}
