old rule
