#include "persistence/NowDesign.h"

#include "core/DesignStoreIndex.h"

void NowDesign::write(Str1Int1Array& nowValues, Str2Array& nowTexts, TwoIntArray& nowDeck,
                      const DesignFileContent& content)
{
    Str1Int1Array values = nowValues;
    values.myRedim(DesignStore::iLastParameter);
    for (int i = 0; i <= DesignStore::iLastParameter; ++i)
        values.set(i, DesignStore::parameterName(i), content.values[static_cast<size_t>(i)]);
    Str2Array texts = nowTexts;
    texts.myRedim(1);
    texts.set(0, QStringLiteral("Name"), content.name);
    texts.set(1, QStringLiteral("DesignNote"), content.note);
    TwoIntArray deck = nowDeck;
    deck.myRedim(static_cast<int>(content.deck.size()) - 1);
    for (int k = 0; k < content.deck.size(); ++k)
        deck.set(k, content.deck[k].x(), content.deck[k].y());

    nowValues = values;
    nowTexts = texts;
    nowDeck = deck;
}
