#pragma once

#include "stage.h"

// The window's size as the stage has it; 0 before there is a stage.
namespace WindowSize {

inline qreal width()
{
    return Stage::instance() ? Stage::instance()->width() : 0;
}

inline qreal height()
{
    return Stage::instance() ? Stage::instance()->height() : 0;
}

} // namespace WindowSize
