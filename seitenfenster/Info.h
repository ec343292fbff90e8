// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Seitenfenster.h"

#include <QWidget>

class Beschriftung;
class Bild;
class Linie;
class QTimer;

// The about window: title, version and credits, a mail link, and a large
// link that takes turns showing the name and the address of the web site.
class Info : public QWidget, public Seitenfenster<Info>
{
    Q_OBJECT
public:
    explicit Info(QWidget *parent = nullptr);
    ~Info() override;

    // Client area: the controls reach 441 px to the right and 401 px down.
    static constexpr int Breite = 444;
    static constexpr int Hoehe = 404;

    // Hands `adresse` to the desktop's default program. The answer is
    // whether the desktop took it; nobody is told when it did not.
    static bool oeffneLink(const QString &adresse);

    // The game's name and who made it.
    struct Kopf
    {
        Bild *logo, *macherLogo;
        Beschriftung *titel, *version, *programmierer, *einSpielVon;
    };
    // How to write to the author.
    struct Mail
    {
        Beschriftung *hinweis, *link;
    };
    // The author's web site: a note on it, and the link whose caption the
    // timer turns between the site's name and its address.
    struct Webseite
    {
        Beschriftung *hinweis, *link;
        QTimer *wechsel;
    };

    const Kopf &kopf() const { return m_kopf; }
    const Mail &mail() const { return m_mail; }
    const Webseite &webseite() const { return m_webseite; }
    Linie *trennlinie() const { return m_trennlinie; }
    Beschriftung *zurueck() const { return m_zurueck; }

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    void baue();
    void wechsleWebLink();
    // The mouse moved onto `ziel`: the site link or the back label lights up,
    // the other goes out; onto anything else with a reaction (null), both go out.
    void leuchte(const Beschriftung *ziel);

    Kopf m_kopf{};
    Mail m_mail{};
    Linie *m_trennlinie = nullptr;
    Webseite m_webseite{};
    Beschriftung *m_zurueck = nullptr;
};
