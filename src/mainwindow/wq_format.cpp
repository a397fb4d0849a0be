/*
 * Turns a pop-up row's text into the module kinds it addresses, then turns those kinds into what
 * the WQ page shows. wqKindsOfRow reads only the first four and the last five characters.
 */
#include "mainwindow/wq_format.h"

WQKinds wqKindsOfRow(const QString &text)
{
    WQKinds k;
    const QString kind = text.left(4);
    if (kind == QLatin1String("XIRE"))
        k.kindXIRE = true;
    if (kind == QLatin1String("WQ-P"))
        k.kindWQP = true;
    if (kind == QLatin1String("WQ71"))
        k.kindWQ71 = true;
    if (kind == QLatin1String("WQxx")) {
        k.kindWQP = true;
        k.kindWQ71 = true;
        k.all = true;
    }
    if (text.right(5) == QLatin1String("(ALL)"))
        k.all = true;
    return k;
}

WQFormat wqFormat(const WQKinds &kinds)
{
    const bool P = kinds.kindWQP;
    const bool Q = kinds.kindWQ71;
    const bool X = kinds.kindXIRE;
    const bool A = kinds.all;
    const bool wq = P || Q;

    WQFormat f;
    auto show = [&f](WQGroup g, bool on) { f.group[static_cast<int>(g)] = on; };
    show(WQGroup::HFI, wq);
    show(WQGroup::AL, wq);
    show(WQGroup::SW, wq || X);
    show(WQGroup::DCS, wq);
    show(WQGroup::PWMM, wq);
    show(WQGroup::OCD, wq);
    show(WQGroup::MS, (Q && !A) || (P && !Q));
    show(WQGroup::PC, P && !Q);
    show(WQGroup::DM, Q && !P);
    show(WQGroup::LC, X);
    show(WQGroup::AD, X && !A);

    f.getButtons = !A;
    f.setMS = !Q;
    // For "WQxx (ALL)" all three kinds hold, so the MS group is hidden, yet getMS is true and its
    // Get button, which stands on the page, reads Check MS.
    f.checkMS = A && Q && P;
    f.getMS = (!A && wq) || f.checkMS;
    f.erase = wq || X;
    f.twoBanks = P || X;
    return f;
}
