/*
 * Fills copies of the three "now" tables from the file content and assigns them to the design core
 * only at the end, after the last value is in place.
 */
#include "persistence/NowDesign.h"

#include "core/DesignStoreIndex.h"

void NowDesign::write(const DesignWrite& write, NowCopy& now, const DesignFileContent& content)
{
    Str1Int1Array values = now.coreNow_Int;
    values.myRedim(DesignStore::iLastParameter);
    for (int i = 0; i <= DesignStore::iLastParameter; ++i)
        values.set(i, DesignStore::parameterName(i), content.values[static_cast<size_t>(i)]);
    Str2Array texts = now.coreNow_Str;
    texts.myRedim(1);
    texts.set(0, QStringLiteral("Name"), content.name);
    texts.set(1, QStringLiteral("DesignNote"), content.note);
    TwoIntArray deck = now.coreNowDeck;
    // myRedim() takes the highest index, not the count: five points give 4, an empty deck gives
    // -1.
    deck.myRedim(static_cast<int>(content.deck.size()) - 1);
    for (int k = 0; k < content.deck.size(); ++k)
        deck.set(k, content.deck[k].x(), content.deck[k].y());

    now.nowInts(write) = values;
    now.nowTexts(write) = texts;
    now.nowDeck(write) = deck;
}
