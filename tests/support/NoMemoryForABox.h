#pragma once

#include "core/DialogService.h"

#include <new>

// A dialog service with no memory left for a box, installed while it lives:
// every box asked for fails as an allocation does, and is counted.
class NoMemoryForABox final : public DialogService {
public:
    NoMemoryForABox()
        : previous(DialogService::instance())
    {
        DialogService::install(this);
    }
    ~NoMemoryForABox() override { DialogService::install(&previous); }
    NoMemoryForABox(const NoMemoryForABox&) = delete;
    NoMemoryForABox& operator=(const NoMemoryForABox&) = delete;

    void showMessage(const QString&, MessageKind) override
    {
        ++asked;
        throw std::bad_alloc();
    }
    void runQuestion(Question) override {}
    void beep() override {}

    int asked = 0;

private:
    DialogService& previous;
};
