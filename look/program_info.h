#pragma once

// Which of the two simulators a shared window is built for.
enum class Program { Vantor, Tindra };
