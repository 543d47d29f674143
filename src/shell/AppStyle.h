#pragma once

class QApplication;

// Application-wide look: a font that renders Chinese text whole.
void ApplyAppStyle(QApplication& app);
