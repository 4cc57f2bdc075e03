#include "persistence/NowDesign.h"

#include "design/WriteReadCore.h"

void NowDesign::write(WriteReadCore& core, const DesignFileContent& content)
{
    Str1Int1Array values = core.coreNow_Int;
    values.myRedim(WriteReadCore::iLastParameter);
    for (int i = 0; i <= WriteReadCore::iLastParameter; ++i)
        values.set(i, WriteReadCore::parameterName(i), content.values[static_cast<size_t>(i)]);
    Str2Array texts = core.coreNow_Str;
    texts.myRedim(1);
    texts.set(0, QStringLiteral("Name"), content.name);
    texts.set(1, QStringLiteral("DesignNote"), content.note);
    TwoIntArray deck = core.coreNowDeck;
    deck.myRedim(static_cast<int>(content.deck.size()) - 1);
    for (int k = 0; k < content.deck.size(); ++k)
        deck.set(k, content.deck[k].x(), content.deck[k].y());

    core.coreNow_Int = values;
    core.coreNow_Str = texts;
    core.coreNowDeck = deck;
}
