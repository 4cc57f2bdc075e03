/*
 * Holds the program's one question channel and an open flag; current() hands the channel out only
 * between open() and close(), while instance() ignores the flag.
 */
#include "core/ModalDialogChannel.h"

#include "core/CheckedFailure.h"

namespace {

bool opened = false;

}  // namespace

ModalDialogChannel& ModalDialogChannel::instance()
{
    static ModalDialogChannel channel;
    return channel;
}

ModalDialogChannel& ModalDialogChannel::current()
{
    if (!opened)
        throw CheckedFailure("The question channel is closed");
    return instance();
}

void ModalDialogChannel::open()
{
    opened = true;
}

void ModalDialogChannel::close()
{
    opened = false;
}
