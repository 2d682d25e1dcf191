#pragma once

#include "forms/recordscreen.h"

// Short fields (codes, numbers, dates) as wide as their longest text, and the search buttons
// beside them as narrow as their ".."; the names beside take the room left.
void fitShortFields(const RecordScreen::FieldBlock &block);
