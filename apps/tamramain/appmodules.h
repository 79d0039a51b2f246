#pragma once
// Every module that tamramain's menu opens, registered in one place, so that the program and
// its window tests see the same set. A subsystem that brings windows adds its line here.
namespace tamra::app {

void registerModules();

} // namespace tamra::app
