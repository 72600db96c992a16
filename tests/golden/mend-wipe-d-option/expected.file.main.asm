#ifdef DEBUG
	int3
#endif
