#pragma once

// Teaches Qt how screen readers should see this program's own widgets: the
// page control as a page tab list, announcements as notifications, and the
// two windows as frames. Call once before the first window; again is harmless.
void InstalaAcesso();
