#pragma once

// The PHP engine's API, in one place so that every binding source sees the same headers.
#include <php.h>
#include <zend_exceptions.h>
#include <zend_interfaces.h>
