// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the Wayland compositor offers to draw title bars (xdg-decoration),
// which is what Qt asks it for; true where no such compositor can be reached.
// Each system answers it in a file of its own.
bool compositorZeichnetTitelleisten();
