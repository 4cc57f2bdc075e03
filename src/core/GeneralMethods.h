#pragma once

// The module of stateless text, date, colour and question helpers.
#include "core/general/CanvasClearing.h"
#include "core/general/ColorHelpers.h"
#include "core/general/DateText.h"
#include "core/general/ExponentTrig.h"
#include "core/general/Questions.h"
#include "core/general/SequenceSearch.h"
#include "core/general/TextCleanup.h"
#include "core/general/TweakPointsFault.h"
#include "core/general/UnitText.h"
