#include "core/ModalDialogChannel.h"

ModalDialogChannel& ModalDialogChannel::instance()
{
    static ModalDialogChannel channel;
    return channel;
}
