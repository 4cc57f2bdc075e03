#pragma once

// Whether a window of a class is open, found by class name so that asking
// never creates the window.
namespace GeneralMethods {

// True when a visible window of class winCurveArea exists.
bool CurveAreaWindowIsOpen();
// True when a visible window of class winSideview exists.
bool SideviewWindowIsOpen();

}  // namespace GeneralMethods
