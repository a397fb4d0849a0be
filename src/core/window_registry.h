#pragma once

#include "ui/show_in_front.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>

// The main window's registries of per-block and per-decoder windows: one window per number,
// each entry empty until a window is opened for it and emptied again by that window as it
// closes. The last entry of each registry is never used.
namespace registry {

template <std::size_t N> using Registry = std::array<QPointer<QWidget>, N>;

// Shows the window registered at n. When the entry is empty, a new window W is created
// (deleted again once closed), stored at n and given n through setNumber; an open window is
// only shown again, keeping all its state. Numbers outside the registry open nothing.
template <class W, std::size_t N> W *open(Registry<N> &entries, int64_t n, void (W::*setNumber)(int64_t))
{
    if (n < 0 || n >= static_cast<int64_t>(N) - 1)
        return nullptr;
    QPointer<QWidget> &entry = entries[static_cast<std::size_t>(n)];
    if (!entry) {
        auto *w = new W;
        w->setAttribute(Qt::WA_DeleteOnClose);
        entry = w;
        (w->*setNumber)(n);
    }
    ui::showInFront(entry);
    return static_cast<W *>(entry.data());
}

// Empties the entry at n when it refers to window (a closing window calls this for its number).
template <std::size_t N> void forget(Registry<N> &entries, int64_t n, const QWidget *window)
{
    if (n < 0 || n >= static_cast<int64_t>(N))
        return;
    QPointer<QWidget> &entry = entries[static_cast<std::size_t>(n)];
    if (entry == window)
        entry = nullptr;
}

} // namespace registry

// The registries the main window keeps: a block-control window per block, a car-control window
// and a configurator per decoder.
struct WindowRegistries {
    registry::Registry<257> BlockControlWindow;
    registry::Registry<4097> CarControlWindow;
    registry::Registry<4097> CarConfiguratorWindow;
};
