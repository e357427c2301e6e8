/*
 * Declares the single entry point for registering game 010's component types.
 */
#pragma once

namespace GameService010 {
void registerGame010Types();
}
