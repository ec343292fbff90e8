#pragma once

// The resources live in a static library; nothing would pull them into the
// program unless someone calls this once before the first ":/" lookup.
void wissolantRessourcenLaden();
