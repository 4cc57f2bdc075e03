#include "core/TutorName.h"

const QString TutorName::text = QStringLiteral("RazivEvoza");

bool TutorName::matches(const QString& name)
{
    return name.compare(text, Qt::CaseInsensitive) == 0;
}
