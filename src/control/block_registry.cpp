#include "app/window_registry.h"
#include "control/block_window.h"
#include "mainwindow/window_main.h"

// One block-control window per block: the entry stays empty until the block's window is first
// opened, and the window empties it again as it closes. An open window is only shown again,
// with all its state; opening sends nothing.
void windowMain::buttonOpenBlockControl_Action()
{
    registry::open(BlockControlWindow, Block, &windowBlockControl::SetBlock);
}
