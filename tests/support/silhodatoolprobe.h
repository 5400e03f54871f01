#pragma once

#include "ui/silhodatool.h"

// Reaches the main window's private preset reader and its count of the
// redraws made by the mapping list's handlers.
struct SilhodaToolProbe {
    static void loadXml(SilhodaTool& window, const Xml::Document& document) { window.LoadXml(document); }
    static int listRedraws(const SilhodaTool& window) { return window.m_listRedraws; }
};
