#include "core/CheckedFailure.h"

void CheckedFailure::rowOutside(int row, int last)
{
    throw CheckedFailure("row " + std::to_string(row) + " outside 0 to " + std::to_string(last));
}
