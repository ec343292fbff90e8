// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/types.h>

// What memory a process holds that costs its user, from the kernel's sum of
// its mappings (/proc/<pid>/smaps_rollup), in KiB:
//   privat - what the kernel cannot drop but only swap: anonymous memory
//            (heap, stacks, pictures, the written copies of library data
//            and of relocated pointers) and the process's share of shared
//            memory (a window's backing store shared with the X server).
//            Private_Dirty is not added: a page written to is anonymous
//            already, and its file-backed rest are pages of a file that
//            was written lately (a program file fresh from the linker
//            shows a megabyte of them), which the kernel writes back and
//            then drops like any clean page.
//   pss    - every page it maps, each shared one divided among the
//            processes that map it: the libraries and the program file are
//            in here, in shares.
struct Speicherstand
{
    long privatKiB = 0;
    long pssKiB = 0;

    // Reads the figures of process `pid`; false once it has ended.
    bool lesen(pid_t pid)
    {
        const std::string datei = "/proc/" + std::to_string(pid) + "/smaps_rollup";
        std::FILE *f = std::fopen(datei.c_str(), "r");
        if (!f)
            return false;
        long anonym = -1, geteilt = -1, pss = -1;
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, f)) {
            long wert = 0;
            if (std::sscanf(zeile, "Anonymous: %ld kB", &wert) == 1)
                anonym = wert;
            else if (std::sscanf(zeile, "Pss_Shmem: %ld kB", &wert) == 1)
                geteilt = wert;
            else if (std::sscanf(zeile, "Pss: %ld kB", &wert) == 1)
                pss = wert;
        }
        std::fclose(f);
        if (anonym < 0 || geteilt < 0 || pss < 0)
            return false;
        privatKiB = anonym + geteilt;
        pssKiB = pss;
        return true;
    }

    // The larger of each figure.
    void hoechstens(const Speicherstand &s)
    {
        privatKiB = std::max(privatKiB, s.privatKiB);
        pssKiB = std::max(pssKiB, s.pssKiB);
    }
};
