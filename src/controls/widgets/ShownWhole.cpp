#include "controls/widgets/ShownWhole.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// A line edit's own limit when none is set.
constexpr int kNoLimit = 32767;

}  // namespace

void ShownWhole::show(QLineEdit& field, int typingLimit, const std::function<void()>& show)
{
    field.setMaxLength(kNoLimit);
    show();
    field.setMaxLength(std::max(typingLimit, static_cast<int>(field.text().size())));
}
